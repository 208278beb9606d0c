/*
 * Starts analytics during construction except on an iPhone, where the start is left to whichever
 * of the four tracking callbacks arrives, all of them doing the same.
 */
#include "core/game/AnalyticsManager.h"

#include "engine/app/Platform.h"

AnalyticsManager::AnalyticsManager() {
    if (Engine::Platform::Current() != Engine::Platform::Kind::IPhone) Engine::Services::StartAnalytics();
}

void AnalyticsManager::OnTrackingNotDetermined() {
    Engine::Services::StartAnalytics();
}

void AnalyticsManager::OnTrackingRestricted() {
    Engine::Services::StartAnalytics();
}

void AnalyticsManager::OnTrackingDenied() {
    Engine::Services::StartAnalytics();
}

void AnalyticsManager::OnTrackingAuthorized() {
    Engine::Services::StartAnalytics();
}
