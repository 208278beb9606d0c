#pragma once

#include "playtest/Pilot.h"

class Counter;
class OrderView;

/// The front of the house: the sign, the checkout, the tickets and the end of the day.
namespace Playtest {

/// Closed, and the day is not over.
bool CanOpenSign();
/// Ends with the store open, undocked. Nothing if it is open already.
void OpenSign(Pilot& pilot);
/// One tap on the sign, whatever it shows.
void TapSign(Pilot& pilot);

/// A counter whose front customer is ordering or holding out his money; null if there is none.
Counter* CounterWithPayer();
/// The calculator is up. The leave button is hidden until `TakePayment` has finished.
bool IsPaymentOpen();
/// Docks, waits up to `patience` seconds for a customer to hold out his money, and taps it.
Counter& BeginPayment(Pilot& pilot, float patience = 30);
/// Presses the fewest coins and bills that make up the amount.
void GiveChange(Pilot& pilot, int cents);
/// Presses the card keys for a text such as "7.25"; '<' is the back key.
void TypeAmount(Pilot& pilot, std::string_view keys);
/// One whole payment, by cash or card, also one that was begun and botched. Ends docked where it was taken.
void TakePayment(Pilot& pilot, float patience = 30);

/// The leftmost lit ticket, while a desk has a free tray for it; else null.
OrderView* ServableTicket();
/// Taps that ticket, from wherever the player is.
void ServeTicket(Pilot& pilot);

/// What the summary screen says. Spending and tax are positive.
struct DayFigures {
    int day = 0;
    int served = 0;
    int sold = 0;
    float revenue = 0, spending = 0, tax = 0, money = 0;
};

bool IsSummaryShown();
DayFigures ReadSummary();
/// Reads it, then starts the next day.
DayFigures ConfirmSummary(Pilot& pilot);

} // namespace Playtest
