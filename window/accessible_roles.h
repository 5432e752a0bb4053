#pragma once

// Gives assistive technology the roles of the program's own widget classes: the window is seen
// as a window titled "Form1", as any program's main window is (a plain widget of its own would
// show as an untitled filler), and the Announcer as a notification, which Orca speaks as it
// becomes showing. Qt's registry of accessibility factories is the process's: the first call
// adds ours to it, later calls do nothing.
void InstallAccessibleRoles();
