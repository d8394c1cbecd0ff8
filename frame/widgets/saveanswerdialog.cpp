#include "saveanswerdialog.h"
