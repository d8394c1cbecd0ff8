#include "limitedlineedit.h"
