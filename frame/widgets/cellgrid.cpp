#include "cellgrid.h"
