// The test support library: scripted seams shared by the tests.
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"
