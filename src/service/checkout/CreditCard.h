#pragma once

#include "service/checkout/PaymentProp.h"

/// The card in a customer's hand.
class CreditCard : public PaymentProp {};
