#pragma once

#include "framework/Win32.h"

// Last errors of our own, which FileError explains.

constexpr DWORD kErrorLinkDown = APPLICATION_ERROR_MASK | 1;
constexpr DWORD kErrorLinkBusy = APPLICATION_ERROR_MASK | 2;
/// The other PC has failed to do it. The reason does not travel.
constexpr DWORD kErrorLinkRefused = APPLICATION_ERROR_MASK | 3;
constexpr DWORD kErrorLinkNoList = APPLICATION_ERROR_MASK | 4;
constexpr DWORD kErrorLinkBadAnswer = APPLICATION_ERROR_MASK | 5;
constexpr DWORD kErrorLinkFileTooLarge = APPLICATION_ERROR_MASK | 6;
