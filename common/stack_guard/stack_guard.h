// The stack protector's guard, our own rather than libssp's: libssp seeds its
// guard through a crypto provider, which a DLL would then load under the loader
// lock. Ours is seeded from counters the kernel answers without any library.
#pragma once

// Seeds the guard. Only an entry point calls it, before any function the
// protector guards is on the stack: such a function would fail its check.
void SeedStackGuard();
