#include "sizerules.h"
