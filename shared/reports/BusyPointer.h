#pragma once

// The mouse pointer over the whole program, as VB's Screen.MousePointer:
// busy until set back, however often it was set busy.
void ShowBusyPointer();
void RestoreNormalPointer();
