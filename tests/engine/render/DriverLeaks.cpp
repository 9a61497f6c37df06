// Under the sanitizers: the display drivers (Mesa and what it loads) hold a few allocations for the life of
// the process and unload themselves before the leak check runs, which then cannot tell what still held
// them. Keeping every shared library mapped until the process ends lets the check see that they do.
#if defined(__SANITIZE_ADDRESS__)

extern "C" int dlclose(void*) { return 0; }

#endif
