/*
 * Defines the shared clock and application flags with the values they hold before the first frame;
 * `Quit` merely raises `quitRequested`.
 */
#include "platform/scene/Time.h"

namespace engine {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::time = 0.0f;
float Time::unscaledTime = 0.0f;
float Time::timeScale = 1.0f;
long Time::frameCount = 0;

int Application::targetFrameRate = -1;
bool Application::isFocused = true;
bool Application::isPaused = false;
bool Application::quitRequested = false;
void Application::Quit() { quitRequested = true; }

}  // namespace engine
