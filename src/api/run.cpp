#include "qel/qel.h"
