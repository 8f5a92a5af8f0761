#pragma once

// Creates the program's windows, each once, and sets their global instance pointers;
// lets the About ball of every skinned window open the About box.
void CreateWindows();
