// What the game knows of the device's network, for the screens and services that send things out.
// The flag starts true and is refreshed from the platform's reachability when asked (at focus gains).
#pragma once

class OSHelper {
public:
    static bool IsInternetAvailable();
    static void SetIsInternetAvailable(bool value);
    // Whether the device can reach the network now.
    static bool Reachable();
};

struct OSHelperState {
    bool isInternetAvailable = true;
};
