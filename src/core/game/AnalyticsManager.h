#pragma once

/// Starts the usage-analytics service: at once, or on an iPhone when the tracking request has been answered.
class AnalyticsManager {
public:
    AnalyticsManager();

    // The operating system's four answers. The service itself honours the user's choice, so each one starts it.
    void OnTrackingNotDetermined();
    void OnTrackingRestricted();
    void OnTrackingDenied();
    void OnTrackingAuthorized();
};
