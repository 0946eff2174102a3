// What the heap holds for the program beyond what it uses.
#pragma once

namespace engine {

/// Hands the free memory of every thread's heap back to the system. A worker that has decoded pictures calls
/// it when it runs out of work: a heap of its own keeps what it freed otherwise, megabytes for each worker.
void GiveBackFreeMemory();

}  // namespace engine
