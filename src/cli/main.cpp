// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kelvory-cli: the headless front-end on the same core as the game.
#include <cstring>
#include <iostream>
#include <string>

#include "cli/DumpPack.h"
#include "cli/Exchange.h"
#include "cli/Play.h"
#include "cli/Render.h"
#include "cli/Solve.h"
#include "cli/Verify.h"

namespace {

// Standard output gets this text only for -h or --help, with exit status 0. With no command or an
// unknown one it goes to standard error with status 2. Every other exit status listed here is
// whatever the chosen command's Run function returns, because main passes that value straight
// back.
const char* const Usage =
    "usage: kelvory-cli COMMAND ...\n"
    "\n"
    "commands:\n"
    "  dump FILE          show a level file (.lev) or saved game (.sav) as UTF-8\n"
    "                     text: one field per line, the board as 15 rows of 20\n"
    "                     characters (. open space, b..n the item code, D/E frozen\n"
    "                     copy of Windows/computer, @ technician, ? password gate)\n"
    "  pack TEXT OUT      write the level file OUT from a text that dump printed\n"
    "                     (TEXT - reads standard input); dump then pack gives back\n"
    "                     the same bytes\n"
    "  play FILE [--keys KEYS] [--answer TEXT]... [--no] [--setting KEY=VALUE]...\n"
    "            [--trace] [--save OUT]\n"
    "                     play a level file or saved game without a window and\n"
    "                     print what happened as JSON lines\n"
    "    --keys KEYS        the keys to press: e w n s (the arrows), x (pick up /\n"
    "                       drop), u (undo), R (Ctrl+Shift+R)\n"
    "    --answer TEXT      the answer to the next input box (a password gate)\n"
    "    --no               answer No to questions (Yes without it)\n"
    "    --setting KEY=VALUE  a game setting for this run only\n"
    "    --trace            print every event and the state after each key, not\n"
    "                       only the final state\n"
    "    --save OUT         save the game reached to OUT\n"
    "  solve FILE [--answer TEXT]... [--max-states N] [--seconds S] [--max-memory MB]\n"
    "            [--search walks|keys] [--rec OUT]\n"
    "                     a shortest key sequence (e w n s x) that completes the\n"
    "                     level file or saved game, by a search on the game's\n"
    "                     rules; prints one JSON line: result (solved,\n"
    "                     unsolvable or gave-up), limit (states, seconds or memory:\n"
    "                     the one it gave up at), keys, length (keys), moves (as\n"
    "                     the Moves counter counts them: a turn on the spot is\n"
    "                     none), states (positions kept), seconds\n"
    "    --answer TEXT      a password the player knows (repeatable); question\n"
    "                       gates with other answers stay shut. Without it, every\n"
    "                       gate opens with the level's own answer\n"
    "    --max-states N     give up after N positions (default 30000000)\n"
    "    --seconds S        give up after S seconds (default: no limit)\n"
    "    --max-memory MB    give up before the search holds more than MB megabytes\n"
    "                       (default: half the machine's memory, at most 4096);\n"
    "                       it also gives up when the machine has no more to give\n"
    "    --search walks|keys  walks (the default): every place Ivo walks to\n"
    "                       without changing anything is one step, and only the\n"
    "                       positions where something else changed are kept;\n"
    "                       keys: every key a step and every position kept (the\n"
    "                       figure of positions explored the campaign is ordered\n"
    "                       by). Both find the same shortest length\n"
    "    --rec OUT          write the solution found as a recording (the level's\n"
    "                       title and the keys, as KvryNNNN.rec holds them) to OUT\n"
    "  verify FOLDER [--optimal] [--json] [--max-states N] [--search walks|keys]\n"
    "                     replay the recording (KvryNNNN.rec) of every level file\n"
    "                     (KvryNNNN.lev) in FOLDER as the game's playback does;\n"
    "                     one line per level: title match, completed or not,\n"
    "                     moves; a level without a recording fails. --optimal\n"
    "                     also solves each level: the recording's length, the\n"
    "                     shortest length, states, seconds and memory; a level\n"
    "                     without a solution fails\n"
    "    --json             one JSON line per level instead: level, file, title,\n"
    "                       skill, author, hint; recording (title, titleMatches,\n"
    "                       keys, length, completed, moves) when it was played;\n"
    "                       solve (the fields solve prints, and bytes) with\n"
    "                       --optimal, which then solves a level without a\n"
    "                       recording too; ok, and problem when not ok\n"
    "    --max-states N     give up a level's search after N positions (default\n"
    "                       30000000; each search stops after 120 seconds and\n"
    "                       holds no more memory than solve's default)\n"
    "    --search walks|keys  the search --optimal uses, as solve's\n"
    "  export FOLDER PACK write the level folder FOLDER as one level pack file\n"
    "                     (PACK, a zip archive, by custom FOLDER.kelvory): its\n"
    "                     level files, their recordings, level texts and a manifest\n"
    "  import PACK PROGRAM_FOLDER [--replace]\n"
    "                     make the level folder of a level pack under\n"
    "                     PROGRAM_FOLDER, byte for byte as it was exported; a pack\n"
    "                     that is damaged, holds other files, too many or too large\n"
    "                     ones, or levels the game cannot read, is refused and\n"
    "                     nothing is written\n"
    "    --replace          replace a level folder of the same name; without it\n"
    "                       the new folder gets a free name (NAME-2, NAME-3, ...)\n"
    "  render FILE [--keys KEYS | --recording REC] [--answer TEXT]... [--cell PX]\n"
    "              -o OUT\n"
    "                     draw the level file or saved game with the game's own\n"
    "                     painter: OUT ending in .png is the position after the\n"
    "                     keys, .gif an animation with a frame for every key and\n"
    "                     every falling step, looping, with a pause at the end\n"
    "    --keys KEYS        the keys to play, as play takes them\n"
    "    --recording REC    play the keys of a recording (KvryNNNN.rec) as the\n"
    "                       game's playback does: password gates pass\n"
    "    --answer TEXT      the answer to the next password gate\n"
    "    --cell PX          the side of a cell in pixels, 2 to 128 (default 32)\n"
    "    -o OUT             the picture to write\n"
    "\n"
    "  -h, --help         this text\n"
    "  -v, --version      the program's version\n"
    "\n"
    "exit status: 0 done, 1 a file cannot be read, parsed or written (the reason\n"
    "goes to standard error), a level failed verify or a pack was refused, 2 a\n"
    "usage error; solve: 3 no solution exists, 4 gave up at --max-states,\n"
    "--seconds or --max-memory\n";

} // namespace

// Dispatches on argv[1] alone. Each Run function gets argc and argv unchanged, so its own parsing
// still sees the command word at argv[1] and its arguments from argv[2] on. The value it returns
// becomes the process exit status.
int main(int argc, char** argv)
{
    // A bare invocation counts as a usage error, just like an unknown command. Only an explicit
    // help request prints the usage to standard output and succeeds.
    if (argc < 2) {
        std::cerr << Usage;
        return 2;
    }
    // Copied into a std::string so that the == tests below compare the text itself rather than
    // char pointers.
    const std::string command = argv[1];
    // Help and version are recognised only in the command position. A -h or --version that follows
    // a command word is left to that command's handler.
    if (command == "--help" || command == "-h") {
        std::cout << Usage;
        return 0;
    }
    if (command == "--version" || command == "-v") {
        // Prints the program name, a space and the KELVORY_VERSION macro's value, then exits 0
        // without looking at any further arguments.
        std::cout << "kelvory-cli " << KELVORY_VERSION << "\n";
        return 0;
    }
    // Command names must match exactly and are case-sensitive. For example, "Dump" or "dump "
    // falls through every test and reaches the unknown-command branch. The names are all distinct,
    // so the order of these tests does not change which handler runs.
    if (command == "dump")
        return kelvory::cli::RunDump(argc, argv);
    if (command == "pack")
        return kelvory::cli::RunPack(argc, argv);
    if (command == "export")
        return kelvory::cli::RunExport(argc, argv);
    if (command == "import")
        return kelvory::cli::RunImport(argc, argv);
    if (command == "play")
        return kelvory::cli::RunPlay(argc, argv);
    if (command == "solve")
        return kelvory::cli::RunSolve(argc, argv);
    if (command == "render")
        return kelvory::cli::RunRender(argc, argv);
    if (command == "verify")
        return kelvory::cli::RunVerify(argc, argv);
    // The rejected word is echoed between quotes before the full usage, so a typo is visible in
    // the message. This is the usage-error status 2 that the text above documents.
    std::cerr << "kelvory-cli: unknown command '" << command << "'\n" << Usage;
    return 2;
}
