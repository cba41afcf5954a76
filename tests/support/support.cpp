// Test helpers are header-only; this unit gives the support library something to build.
#include "support/recording_messages.h"
#include "support/temp_dir.h"
