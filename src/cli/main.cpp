// kelvory-cli: the headless front-end on the same core as the game.
#include <cstring>
#include <iostream>
#include <string>

namespace {

const char* const Usage =
    "usage: kelvory-cli COMMAND ...\n"
    "\n"
    "commands:\n"
    "  dump FILE          show a level file or saved game as text\n"
    "  pack TEXT OUT      write a level file from the text that dump shows\n"
    "\n"
    "  --help             this text\n"
    "  --version          the program's version\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << Usage;
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << Usage;
        return 0;
    }
    if (command == "--version") {
        std::cout << "kelvory-cli " << KELVORY_VERSION << "\n";
        return 0;
    }
    std::cerr << "kelvory-cli: unknown command '" << command << "'\n" << Usage;
    return 2;
}
