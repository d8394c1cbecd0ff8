#include "answerpanel.h"
