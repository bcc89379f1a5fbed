#pragma once

namespace kelvory::cli {

// kelvory-cli dump FILE: argv[1] is "dump".
int RunDump(int argc, char** argv);
// kelvory-cli pack TEXT OUT: argv[1] is "pack".
int RunPack(int argc, char** argv);

} // namespace kelvory::cli
