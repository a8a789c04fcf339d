#include "show/image_decodee.h"
