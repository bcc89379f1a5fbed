#pragma once

namespace kelvory::cli {

// kelvory-cli solve FILE [--answer TEXT]... [--max-states N] [--seconds S]:
// argv[1] is "solve".
int RunSolve(int argc, char** argv);

} // namespace kelvory::cli
