// What most tests use.
#include "System.h"

#include <gmock/gmock.h>
