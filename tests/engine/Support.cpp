/*
 * Registers the Recorder component in one source file, apart from the shared header.
 */
#include "EngineTestSupport.h"

HATCH_REGISTER_COMPONENT(Recorder);
