#pragma once

/// Lets the user choose the margins and the printer.
void RunPageSetup();

/// Brings the paper size in the settings into line with the printer, if there is one.
void UpdatePaperSize();
