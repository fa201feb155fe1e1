#pragma once

// Resources of the Win32 window, for the resource compiler and C++ alike.
#define IDD_TAVRINE_FORM 102
#define IDD_BUILD_PROGRESS 103
#define IDI_TAVRINE 128

// Controls of the progress dialog; its Cancel button is IDCANCEL.
#define IDC_PROGRESS_TEXT 200
#define IDC_PROGRESS_BAR 201
