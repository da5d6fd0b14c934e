// Read by the resource compiler too.
#pragma once

#define ZQ_VERSION_TEXT_ID 101
