#pragma once

// Creates the program's windows, each once, and sets their global instance pointers.
void CreateWindows();
