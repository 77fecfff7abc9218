// Starting and stopping the library. Neither takes a lock, and they are not paired: one shut-down undoes every
// start-up.
#pragma once

namespace DOM {

/// The results of Startup.
inline constexpr int NotStarted = 0;
inline constexpr int Started = 4;

/// Starts the trace and then, if MSXML is installed, the file system and COM on the calling thread. Throws
/// SystemException::HRESULT when COM fails to start.
int Startup();

/// Returns 0.
int Shutdown();

/// Second names for the two above.
int StartupEntry();
int ShutdownEntry();

}  // namespace DOM
