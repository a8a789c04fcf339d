#pragma once
// The text routines and the tone shared across the program.
#include "util/champs.h"
#include "util/texte.h"
#include "util/tonalite.h"
