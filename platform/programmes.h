#pragma once
// Outside programs the user has not chosen: the platform's own openers.
#include <string>

// The image viewer that opens a folder (the user may choose another).
std::string visionneuse_par_defaut();
