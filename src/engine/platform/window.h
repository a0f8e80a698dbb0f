#pragma once

#include <string>

/// The process's one OpenGL ES 3.0 surface. It is a real window, or an off-screen surface made when something first
/// wants to draw, or nothing at all: the game runs the same in all three cases. Game thread only.
namespace anvil::Window {

/// Opens a resizable window of the current `Screen` size and makes its context current.
/// Throws `std::runtime_error` with a line for the user when there is no display or no OpenGL ES 3.0.
void Open(const std::string& title, bool fullscreen);

/// Whether a real window is open.
bool IsOpen();

/// Makes sure that a context is current whose default framebuffer (with depth and stencil) has the `Screen` size.
/// Without a window this makes an off-screen one, which needs no display. Throws `std::runtime_error` on failure.
/// The context, once made, lives until `Close`, so objects made in it survive a change of size.
void EnsureGraphicsContext();

bool HasGraphicsContext();

/// Shows the frame just drawn. Does nothing without a window.
void Present();

/// How many screen refreshes `Present` waits for, where the display can tell; 0 for none.
void SetVerticalSync(int refreshes);

/// The pace that the frame loop keeps in a window, in frames a second.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Hands the window's keys, mouse and touches to `Input`, and its size to `Screen`. Does nothing without a window.
void PumpEvents();

/// Whether the user has asked to close the window, or the process was asked to end.
bool CloseRequested();

/// Hides the mouse pointer and keeps it inside the window, or lets it go. Does nothing without a window.
void SetMouseCaptured(bool captured);

/// Destroys the context and its surface. Everything made in the context must have been released or forgotten.
void Close();
/// Closed, at the pace of a new process.
void ResetStatics();

}  // namespace anvil::Window
