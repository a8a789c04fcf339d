#pragma once
// Outside programs started from a program and its arguments, never through a
// shell: a name with spaces, quotes, "$" or a leading "-" reaches the program
// as one argument, unchanged. Texts are Windows-1252.
#include <string>
#include <vector>

// Starts programme (a path, or a name looked up on the PATH) with its
// arguments, in repertoire when it is not empty, and does not wait for it.
// False when it could not be started.
[[nodiscard]] bool lancer_detache(const std::string& programme, const std::vector<std::string>& arguments,
                                  const std::string& repertoire = {});
