// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velbrask {

// UTF-8 text as Windows' wide-character functions take it: UTF-16.
std::wstring widen(std::string_view utf8);

}  // namespace velbrask
