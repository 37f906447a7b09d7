// Built here so that its signals, declared in the header, get their meta-object code.
#include "library/song_store_events.h"
