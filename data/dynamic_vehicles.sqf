// Tavrine type distribution: which vehicle classes to place, and how often.
//
// The first line that is not a comment is a header and is not read. Every following line
// until the line "];" holds one class in double quotes and its count, a whole number of at
// least 1:   ["<class name>", <count>],
// Counts are weights: a class with count 6 is drawn three times as often as one with count 2.
// Every class must also stand in the vehicle spec file (VehicleSpecs.txt).
tavrine_dynamic_vehicles = [
// Cars and vans: the most common finds.
    ["Sedan_Valka_Blue", 6],
    ["Sedan_Valka_Grey", 6],
    ["Hatchback_Mirel_Red", 5],
    ["Hatchback_Mirel_White", 5],
    ["Estate_Dornov_Green", 4],
    ["Taxi_Valka_Yellow", 2],
    ["Police_Valka_Patrol", 1],
    ["Van_Prosek_Cargo", 3],
    ["Van_Prosek_Ambulance", 1],
// Trucks.
    ["Truck_Kovar_Flatbed", 2],
    ["Truck_Kovar_Covered", 2],
    ["Truck_Sever_Dump", 1],
// Off-road.
    ["Offroad_Brana_Tan", 3],
    ["Hunter's_Pickup", 2],
    ["Pickup_Tesar_Rust", 4],
// Buses.
    ["Bus_Mestan_City", 1],
    ["Minibus_Rado_White", 2],
// Two wheels and four.
    ["Moto_Jesk_Road", 3],
    ["Scooter_Pip_Red", 3],
    ["Bicycle_Town_Green", 6],
    ["Bicycle_Mountain_Black", 4],
    ["Quad_Bruk_Red", 2],
// Rare finds.
    ["Heli_Svit_Light", 1],
    ["Plane_Lask_Crop", 1],
    ["Boat_Rybar_Fishing", 2],
    ["Raft_Inflatable_Orange", 2]
];
