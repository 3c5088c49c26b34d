// The headless driver.
