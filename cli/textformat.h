#pragma once

// The text format of --print repeats the window's captions: group captions, the labels before
// and after each value. They are listed here by the object name of the window's group box or
// label that shows them (ui/formdescription.cpp), so that a GUI test can hold them equal.

#include <span>
#include <string_view>

namespace ferolan {

struct WindowCaption {
    std::string_view objectName;
    std::string_view caption;
};

std::span<const WindowCaption> WindowCaptions();

}  // namespace ferolan
