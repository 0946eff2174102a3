// Turns what the desktop window hears (mouse, keys, typing, focus, minimising, closing) into the engine's
// input events: the mouse is the finger, the wheel scrolls and Escape is the back key.
#pragma once

namespace engine {

class Engine;
class Window;

/// Reads every waiting event of the window into the engine's input, and follows a change of its size.
void ReadWindowEvents(const Window& window, Engine& engine);

}  // namespace engine
