#include "show/decodage_jpeg.h"
