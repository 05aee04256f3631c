// Lookups in the design tables. None interpolates: each steps up to the next tabulated value.
// `length_ratio` is L/d and `contact_angle` is in degrees.
#pragma once

namespace kalvo::bearing {

// The relative eccentricity, 0.3 to 0.99, at which the film carries the load number F psi^2 / (L d w mu).
double LookupEccentricity(double load_number, double length_ratio, double contact_angle);

double LookupFlowCoefficient(double length_ratio, double contact_angle, double eccentricity);
double LookupFrictionCoefficient(double length_ratio, double contact_angle, double eccentricity);
double LookupEndFlowCoefficient(double contact_angle, double eccentricity);

}  // namespace kalvo::bearing
