#pragma once

namespace quorvel::kitbridge {

// The application closes the plug-in after every service call. Keyboard monitors and the close
// lock outlive that call (their event filters run the plug-in's code), so installing one keeps
// the plug-in loaded for the rest of the process.
void keepPluginLoaded();

}  // namespace quorvel::kitbridge
