#pragma once
// The start-up step that prepares every shared service before any window
// exists: branding, product hook, messages, preference store, languages.
namespace modMorvane {
void eventAppOpen();
} // namespace modMorvane
