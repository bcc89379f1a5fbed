#pragma once

namespace kelvory::cli {

// kelvory-cli verify FOLDER: argv[1] is "verify".
int RunVerify(int argc, char** argv);

} // namespace kelvory::cli
