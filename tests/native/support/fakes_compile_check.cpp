#include "support/fakes.h"  // keeps the shared fakes compiling on their own
