#include "support/StageTest.h"
