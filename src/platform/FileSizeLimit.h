#pragma once

// A write past the file-size limit (ulimit -f) fails as a full disk does,
// and is told so, instead of ending the program with the work unsaved.
// Called once at start-up.
void FailWritesPastTheFileSizeLimit();
