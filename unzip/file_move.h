// The move that puts a finished file in place, over an older file of its name.
#pragma once

// True when the file at source now lies at target. A refusal that passes (a
// real-time scanner or the search indexer holding the new file or the old one
// open for a moment) is tried again over about a second; a read-only target or
// a folder in the way is refused at once, as Windows refuses it for good.
bool MoveIntoPlace(const wchar_t* source, const wchar_t* target);
