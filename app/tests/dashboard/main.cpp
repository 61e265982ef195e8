#include "support/qt_test_main.h"
