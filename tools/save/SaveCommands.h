#pragma once
// The commands of the save inspector, huefall-save:
//
//   huefall-save [--store PATH] COMMAND [ARGS]
//
//   dump                 every key, one per line: KEY <tab> TYPE <tab> VALUE, TYPE one of int, float,
//                        text, list, dict (texts that decode as a stored list or dictionary are shown
//                        decoded as JSON; other texts as a JSON string)
//   has KEY              prints true or false
//   delete KEY
//   get-int KEY          set-int KEY N
//   get-float KEY        set-float KEY X
//   get-text KEY         set-text KEY TEXT      (the text as it is, UTF-8)
//   get-list KEY         set-list KEY JSON      (a JSON array of texts)
//   get-dict KEY         set-dict KEY JSON      (a JSON object of 32-bit integers, in stored order)
//
// Without --store the game's own store is used ($HUEFALL_STORE, else the player's data folder).
// Values print on one line to standard output; set-* and delete save the store at once.
// Exit status: 0 success, 1 the key is absent, 2 usage error or bad JSON, 3 a stored value that
// does not decode as asked, 4 the store could not be written.
#include <iosfwd>
#include <string>
#include <vector>

namespace savetool {

enum ExitCode { OK = 0, ABSENT = 1, USAGE = 2, UNDECODABLE = 3, WRITE_FAILED = 4 };

// Runs one command line (without the program name).
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace savetool
