#pragma once

// The texts of the main form, shared by every window backend. Plain macros of ASCII string
// literals, so that the resource compiler reads them as well as C++ does.
#define FORM_TEXT_CAPTION "Vehicle Tavrine"

#define FORM_TEXT_DISTRIBUTION_GROUP "Specify Vehicle TYPE DISTRIBUTION"
#define FORM_TEXT_DISTRIBUTION_PATH "Location of dynamic_vehicles.sqf file:"
#define FORM_TEXT_SELECT "SELECT"

#define FORM_TEXT_NUMBER_GROUP "Specify Vehicle NUMBER and GEOGRAPHIC DISTRIBUTION"
#define FORM_TEXT_VEHICLE_COUNT "Vehicles to generate:"
#define FORM_TEXT_X_MIN "Map X Min:"
#define FORM_TEXT_X_MAX "X Max:"
#define FORM_TEXT_Y_MIN "Map Y Min:"
#define FORM_TEXT_Y_MAX "Y Max:"
#define FORM_TEXT_RESET_RANGES "Reset Ranges"

#define FORM_TEXT_CONDITION "Specify Vehicle CONDITION"
#define FORM_TEXT_NO_FUEL "Vehicles have NO FUEL"
#define FORM_TEXT_RANDOM_FUEL "Vehicles have RANDOM FUEL"
#define FORM_TEXT_FULL_FUEL "Vehicles are FULLY FUELED"
#define FORM_TEXT_RANDOM_DAMAGE "Vehicles have RANDOM DAMAGE"
#define FORM_TEXT_NOT_DAMAGED "Vehicles are NOT DAMAGED"
#define FORM_TEXT_SLIDER_MIN "MIN"
#define FORM_TEXT_SLIDER_MAX "MAX"
// Accessible names of the sliders: the subject, a blank and the heading.
#define FORM_TEXT_FUEL "Fuel"
#define FORM_TEXT_DAMAGE "Damage"

#define FORM_TEXT_DATABASE_GROUP "Specify DATA BASE PARAMETERS"
#define FORM_TEXT_STARTING_OBJECT_ID "Starting Object ID:"
#define FORM_TEXT_OBJECT_UID_DIGITS "Object UID Digits:"
#define FORM_TEXT_PLUS "+"
#define FORM_TEXT_MINUS "-"

#define FORM_TEXT_OUTPUT_FILE_NAME "Output File Name:"
#define FORM_TEXT_BUILD_SQL "Build SQL"
#define FORM_TEXT_MESSAGES "Messages"
#define FORM_TEXT_CLEAR_AND_RESET "Clear Messages and Reset"
#define FORM_TEXT_SHOW_MAP "Show Map"
#define FORM_TEXT_DONE "DONE"

// The progress dialog of a long build.
#define FORM_TEXT_PROGRESS_CAPTION "Building SQL"
#define FORM_TEXT_CANCEL "Cancel"
